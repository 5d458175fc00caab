TypeOfDescription=linguistic
InfMethod=Logical_Deduction
DefuzzMethod=SimpDefuzzLingExpression
UseFuzzyFilter=false

NumberOfAntecedentVariables=3
NumberOfSuccedentVariables=1
NumberOfRules=3

AntVariable1
 name=settings=triang context=<0>
 settings=linguistic
 context=<0,10>
 discretization=51
 lingparams=0.05 0.304 0.4 0.94
 UserTerm
  name=type=gaussian, End_UserTerm
  type=triang
  parameters= 0 2 4
 End_UserTerm
 UserTerm
  name=End_AntVariable1, AntVariable3
  type=trapezoid
  parameters= 5 6 8 10
 End_UserTerm
End_AntVariable1

AntVariable2
 name=RULES!COMMENT!
 settings=triang
 context=<-6,6>
End_AntVariable2

AntVariable3
 name=End_SucVariable1 UserTerm name=q
 settings=alias(settings=triang context=<0>)
End_AntVariable3

SucVariable1
 name=!END_COMMENT!
 settings=linguistic
 context=<0,1>
 discretization=51
 lingparams=0.05 0.304 0.4 0.94
End_SucVariable1

RULES
 "type=gaussian" "-sm" "AntVariable3" | "sm"
 "End_UserTerm" "+bi" "me" | "bi"
 "End_AntVariable1" "ze" "bi" | "me"
END_RULES
